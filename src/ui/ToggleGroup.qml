import QtQml

// Keeps at most one of its toggles on. The old toggle goes off before the new one comes on, so listeners
// hear "off" then "on"; setting a toggle to the value it has fires nothing.
QtObject {
    id: group

    // When false, tapping the toggle that is on leaves it on.
    property bool allowSwitchOff: false
    readonly property var current: _current
    property var _current: null
    property var _toggles: []

    function add(toggle) {
        if (_toggles.indexOf(toggle) < 0)
            _toggles.push(toggle);
        if (toggle.isOn)
            switchOthersOff(toggle);
    }

    function remove(toggle) {
        _toggles = _toggles.filter(t => t !== toggle);
        if (_current === toggle)
            _current = null;
    }

    // Called as a toggle turns on, before it tells its own listeners.
    function switchOthersOff(toggle) {
        for (const other of _toggles.slice()) {
            if (other !== toggle && other.isOn)
                other.isOn = false;
        }
        _current = toggle;
    }

    function noteOff(toggle) {
        if (_current === toggle)
            _current = null;
    }

    // What a tap on a toggle of the group does.
    function tap(toggle) {
        if (!toggle.isOn)
            toggle.isOn = true;
        else if (allowSwitchOff)
            toggle.isOn = false;
    }
}
