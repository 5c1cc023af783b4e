import QtQuick
import Corvanta

TurnNotice {
    node: Scene.node("Debt")
    emoji: "💸"
    title: Labels.DebtTitle.arg(node.number)
    advice: Labels.DebtAdvice
    accent: Theme.loss
}
