import QtQuick
import Corvanta

TurnNotice {
    readonly property var wording: ({
            "Ambulance": [Labels.StopAmbulance, Labels.StopAmbulanceAdvice],
            "Holidays": [Labels.StopHolidays.arg(node.child("label").text), Labels.StopHolidaysAdvice],
            "Crash": [Labels.StopCrash, Labels.StopCrashAdvice]
        })[node.sprite] ?? ["", ""]

    node: Scene.node("Stopturn")
    emoji: Theme.spritePicture(node.sprite)
    title: wording[0]
    advice: wording[1]
}
