import QtQuick

// A scene whose loader makes its content over frames once the scene is shown.
Item {
    id: root

    width: 200
    height: 100

    Loader {
        objectName: "lateContent"
        active: root.visible
        asynchronous: true
        sourceComponent: Component {
            Rectangle {
                width: 20
                height: 20
            }
        }
    }
}
