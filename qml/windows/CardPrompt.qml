import QtQuick
import Corvanta

// Says why the main card is up and what a tap on it does. A tap here is a tap on the card.
Reveal {
    id: prompt

    required property bool wanted
    property bool pointsLeft: false
    readonly property SceneObject card: Scene.node("MainCard")
    readonly property SceneObject subject: card.child("Prompt")
    readonly property Onlooker onlooker: Onlooker {}
    // What is the matter, and what a tap does; either may be empty.
    readonly property var wording: ({
            "HalfPrice": ["", Labels.TapForHalfPrice.arg(subject.number)],
            "FullPrice": ["", Labels.TapForFullPrice.arg(subject.number)],
            "Rent": ["", Labels.TapToPay],
            "Pledge": ["", Labels.TapToPledge.arg(subject.number)],
            "Redeem": ["", Labels.TapToRedeem.arg(subject.number)],
            "Turn": ["", Labels.TapToTurn],
            "Close": ["", Labels.TapToGoOn],
            "Own": [Labels.OwnField, Labels.TapToGoOn],
            "Teammate": [Labels.TeammateField, Labels.TapToGoOn],
            "OwnerAway": [Labels.OwnerAway, Labels.TapToGoOn],
            "TooDear": [Labels.BuyOutTooDear, Labels.TapToGoOn],
            "Gold": [Labels.GoldNotPledged, ""],
            "CannotRedeem": [Labels.CannotRedeem.arg(subject.number), ""]
        })[subject.sprite] ?? ["", ""]
    readonly property string matter: wording[0]
    readonly property string action: onlooker.watching ? "" : wording[1]

    node: subject
    shown: wanted && subject.visible && matter + action !== ""
    height: Math.max(pointsLeft ? Theme.target : 34, lines.height + 12)
    fromX: pointsLeft ? -40 : 0

    Pulse {
        active: prompt.action !== "" && area.live && !Scene.node("Auction").shown
    }

    Rectangle {
        x: -6
        anchors.verticalCenter: parent.verticalCenter
        visible: prompt.pointsLeft
        width: 14
        height: 14
        rotation: 45
        color: Theme.brass
    }

    Glass {
        anchors.fill: parent
        color: Theme.night
        border.color: Theme.brass
    }

    Icon {
        x: 9
        anchors.verticalCenter: parent.verticalCenter
        name: prompt.action ? "touch_app" : "info"
        color: Theme.brassLight
    }

    Column {
        id: lines

        anchors { left: parent.left; leftMargin: 40; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }

        Line {
            text: prompt.matter
            color: Theme.text
        }

        Line {
            text: prompt.action
            size: Theme.small + 1
            bold: true
            color: Theme.brassLight
        }
    }

    TapArea {
        id: area

        objectName: ""
        node: prompt.card
        enabled: prompt.action !== ""
    }

    component Line: Remark {
        visible: text !== ""
        fontSizeMode: Text.FixedSize
        horizontalAlignment: Text.AlignLeft
    }
}
