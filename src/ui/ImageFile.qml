import QtQuick
import Tolvane

// An Image of an asset address: the SVG, or the PNG when no SVG exists (an address may also name its file
// with the extension, which spares the failed first try).
Image {
    id: file

    property string address
    property bool triedPng: false

    onAddressChanged: triedPng = false
    source: Theme.assetUrl(address, triedPng ? ".png" : ".svg")
    // Drawn at the pixels it covers, so it stays sharp at any canvas scale.
    sourceSize: width > 0 && height > 0 ? Qt.size(Math.ceil(width * Theme.renderScale), Math.ceil(height * Theme.renderScale)) : undefined
    asynchronous: false
    smooth: true
    mipmap: false
    onStatusChanged: {
        if (status === Image.Error && !triedPng && !/\.[A-Za-z0-9]+$/.test(address))
            triedPng = true;
    }
}
