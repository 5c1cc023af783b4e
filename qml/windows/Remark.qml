import QtQuick
import Corvanta

// A line or two of explanation in a window.
Caption {
    width: parent.width
    size: Theme.small
    color: Theme.textSoft
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
}
