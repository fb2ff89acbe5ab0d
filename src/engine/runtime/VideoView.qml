import QtQuick
import QtMultimedia

// A video on the canvas, driven by engine::VideoView: it plays its source and says when it has finished.
Item {
    id: root

    property alias source: player.source
    property alias loops: player.loops
    property alias fillMode: output.fillMode
    // Playing as asked, though held while out of sight.
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState || (asked && outOfSight)

    signal finished

    function play() {
        asked = true;
        if (!outOfSight)
            player.play();
    }
    function pause() {
        asked = false;
        player.pause();
    }
    function stop() {
        asked = false;
        player.stop();
    }

    // While its window is hidden or minimised the film holds its place, decoding nothing, and plays on once
    // the window is back. A window never shown (the headless game's) holds nothing.
    property bool asked: false
    property bool windowShown: false
    readonly property int windowVisibility: Window.visibility
    readonly property bool outOfSight: windowShown && (windowVisibility === Window.Hidden || windowVisibility === Window.Minimized)
    onWindowVisibilityChanged: if (windowVisibility !== Window.Hidden) windowShown = true
    Component.onCompleted: windowShown = windowVisibility !== Window.Hidden
    onOutOfSightChanged: {
        if (!asked)
            return;
        if (outOfSight)
            player.pause();
        else
            player.play();
    }

    MediaPlayer {
        id: player
        videoOutput: output
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                root.finished();
        }
        onErrorOccurred: (error, errorString) => console.warn("The video cannot play: " + errorString)
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }
}
