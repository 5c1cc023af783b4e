import QtQuick
import Corvanta

// The first start. Each language is named in its own words.
Item {
    component Choice: GameButton {
        width: 200
        height: 64
        kind: GameButton.Primary
        icon: "language"
        textSize: Theme.title - 2
    }

    Column {
        anchors.centerIn: parent
        spacing: 14

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104
            height: 104
            source: "qrc:/icon.png"
            mipmap: true
        }

        Wordmark {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Row {
            topPadding: 20
            spacing: 20

            Choice {
                node: Scene.node("LanguageEnter.Russian")
                text: "Русский"
            }

            Choice {
                node: Scene.node("LanguageEnter.English")
                text: "English"
            }
        }
    }
}
