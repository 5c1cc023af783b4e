import QtQuick
import Corvanta

// Asks one bidder at a time, in his colour.
WindowFrame {
    id: auction

    readonly property SceneObject node: Scene.node("AuctionInterface")
    readonly property SceneObject leader: node.child("Leader")

    title: Theme.trimmed(node.child("auctionText").text)
    tint: node.tint
    padding: 8
    contentHeight: column.height

    Column {
        id: column

        width: parent.width
        spacing: 3

        Rectangle {
            objectName: auction.leader.path
            width: parent.width
            height: 34
            radius: 8
            color: Theme.well

            Icon {
                x: 7
                y: 7
                visible: !auction.leader.shown
                name: "gavel"
                size: 20
                color: Theme.brass
            }

            PlayerBadge {
                x: 5
                y: 5
                visible: auction.leader.shown
                size: 24
                tint: auction.leader.tint
            }

            Caption {
                anchors { fill: parent; leftMargin: 36; rightMargin: best.width + 16 }
                text: auction.leader.shown ? Labels.AuctionLeader.arg(Theme.trimmed(auction.leader.child("label").text)) : Labels.NoBids
                size: Theme.small
            }

            Caption {
                id: best

                anchors { right: parent.right; margins: 10; verticalCenter: parent.verticalCenter }
                text: auction.leader.shown ? auction.leader.number : ""
                size: Theme.large
                bold: true
            }
        }

        Sum {
            width: parent.width
            node: auction.node.child("offerText")
        }

        AmountBar {
            width: parent.width
            node: auction.node.child("Bar")
            color: Theme.playerColors[auction.tint]
        }

        ButtonPair {
            no { node: auction.node.child("Cancel"); text: Labels.PassBid }
            yes { node: auction.node.child("Confirm"); icon: "gavel"; text: Labels.PlaceBid }
        }
    }
}
