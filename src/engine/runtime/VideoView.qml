import QtQuick
import QtMultimedia

// A video on the canvas, driven by engine::VideoView: it plays its source and says when it has finished.
Item {
    id: root

    property alias source: player.source
    property alias loops: player.loops
    property alias fillMode: output.fillMode
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState

    signal finished

    function play() {
        player.play();
    }
    function pause() {
        player.pause();
    }
    function stop() {
        heldInBackground = false;
        player.stop();
    }
    // In the background a phone stops the app's videos; each goes on from where it was on the way back.
    function holdInBackground(away) {
        if (away && playing) {
            heldInBackground = true;
            player.pause();
        } else if (!away && heldInBackground) {
            heldInBackground = false;
            player.play();
        }
    }

    property bool heldInBackground: false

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
