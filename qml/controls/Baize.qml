import QtQuick
import Corvanta

// A panel of green baize in a brass rim.
Glass {
    border.color: Theme.brassDark
    border.width: 1.5
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.green }
        GradientStop { position: 1; color: Theme.greenDeep }
    }
}
