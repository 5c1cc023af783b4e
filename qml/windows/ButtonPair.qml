import QtQuick
import Corvanta

// The two answers to a question. One that stands alone takes the whole width.
Item {
    id: pair

    property alias no: no
    property alias yes: yes

    width: parent.width
    height: Theme.target

    WindowButton {
        id: no

        width: yes.visible ? (pair.width - Theme.gap) / 2 : pair.width
        textSize: Theme.body
        iconSize: 18
        icon: "close"
    }

    WindowButton {
        id: yes

        x: pair.width - width
        width: (pair.width - Theme.gap) / 2
        kind: GameButton.Primary
        iconSize: 18
        icon: "check"
    }
}
