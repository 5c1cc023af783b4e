import QtQuick
import Corvanta

// Closes a money window, and so settles whatever is pending in it.
WindowButton {
    required property bool pending

    kind: pending ? GameButton.Primary : GameButton.Glass
    icon: pending ? "check" : "close"
    iconSize: 18
    text: pending ? Labels.SettleWindow : Labels.CloseWindow
}
