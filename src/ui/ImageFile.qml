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
    // Drawn at the pixels it covers, so it stays sharp at any canvas scale; rounded up to steps of a half
    // power of two, so that a tween of its size redraws it a few times rather than on every frame.
    function drawnPixels(units) {
        return Math.ceil(Math.pow(2, Math.ceil(2 * Math.log2(units * Theme.renderScale)) / 2))
    }
    sourceSize: width > 0 && height > 0 ? Qt.size(drawnPixels(width), drawnPixels(height)) : undefined
    asynchronous: false
    smooth: true
    mipmap: false
    onStatusChanged: {
        if (status === Image.Error && !triedPng && !/\.[A-Za-z0-9]+$/.test(address))
            triedPng = true;
    }
}
