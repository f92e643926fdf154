import QtQuick

// The category icon at its small size, for rows and chips.
CategoryIconWidget {
    diameter: 32
    imageSize: 20
    symbolSize: 20
}
