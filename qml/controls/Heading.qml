import QtQuick
import Corvanta

// The name of a page or a panel.
Caption {
    size: Theme.title
    bold: true
    color: Theme.brassLight
    font.family: Theme.serif
}
