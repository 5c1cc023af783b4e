import QtQuick
import Corvanta

// The board's cards and windows. Each is built as it opens.
Item {
    id: windows

    // Clear of the plates, the status, the action buttons and the folded panel.
    readonly property rect clearing: Qt.rect(174, 56, width - 304, height - 118)
    readonly property SceneObject choice: Scene.node("TradeInterface")
    readonly property bool dealing: choice.sprite === "Deal"
    readonly property bool partnerPicked: choice.child("ChangeInterface").shown
    readonly property bool dealOffered: choice.child("Confirm").shown
    // Where the main card stands while it is shown; empty while it is away.
    readonly property rect card: desk.cardBox

    anchors.fill: parent

    CardDesk {
        id: desk

        x: windows.clearing.x
        y: windows.clearing.y
        width: windows.clearing.width
        height: windows.clearing.height
    }

    Centred {
        node: Scene.node("ValutChangeInterface")
        wanted: Qt.size(420, 240)
        clearing: windows.clearing
        content: GoldExchange {}
    }

    Centred {
        node: Scene.node("FirmInterface")
        wanted: Qt.size(640, 372)
        clearing: windows.clearing
        content: OrganizationWindow {}
    }

    Centred {
        shown: windows.choice.shown && !windows.dealing
        wanted: Qt.size(620, implicitHeight)
        clearing: windows.clearing
        content: FieldChoice {}
    }

    Centred {
        shown: windows.choice.shown && windows.dealing && !windows.partnerPicked
        wanted: Qt.size(440, 240)
        clearing: windows.clearing
        content: PartnerChoice {}
    }

    OnDemand {
        shown: windows.choice.shown && windows.partnerPicked && !windows.dealOffered
        content: DealComposer {}
    }

    Centred {
        shown: windows.choice.shown && windows.dealOffered
        wanted: Qt.size(600, 300)
        clearing: windows.clearing
        content: DealOffer {}
    }

    // Given too little room it spreads over the panel and the action buttons, but never over the
    // plates or the status.
    component Centred: OnDemand {
        required property size wanted
        required property rect clearing

        anchors.fill: undefined
        fromScale: 0.92
        x: Math.max(clearing.left, Math.round((parent.width - width) / 2))
        y: Math.max(clearing.top, Math.round((parent.height - height) / 2))
        width: Math.min(wanted.width, parent.width - clearing.left - Theme.gap)
        height: Math.min(wanted.height, parent.height - clearing.top - Theme.gap)
    }
}
