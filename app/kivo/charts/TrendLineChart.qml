import QtQuick
import Dovra

// The trend line of a week (2), a month period (3) or a year (4): the control of the
// kind with the series and the amount format handed in.
Loader {
    id: trend
    property int kind: 3
    property var dates: []
    property var values: []
    property string currencySymbol
    property bool shortForm
    property bool dotSeparator
    property bool currencyAfter
    property string locale: LocalizationsScope.languageCode

    sourceComponent: kind === 2 ? weekChart : kind === 4 ? yearChart : monthChart

    Component {
        id: weekChart
        FLLineChartWeek {
            dates: trend.dates; values: trend.values; currencySymbol: trend.currencySymbol
            shortForm: trend.shortForm; dotSeparator: trend.dotSeparator; currencyAfter: trend.currencyAfter
            locale: trend.locale
        }
    }
    Component {
        id: monthChart
        FLLineChartMonth {
            dates: trend.dates; values: trend.values; currencySymbol: trend.currencySymbol
            shortForm: trend.shortForm; dotSeparator: trend.dotSeparator; currencyAfter: trend.currencyAfter
            locale: trend.locale
        }
    }
    Component {
        id: yearChart
        FLLineChartYear {
            dates: trend.dates; values: trend.values; currencySymbol: trend.currencySymbol
            shortForm: trend.shortForm; dotSeparator: trend.dotSeparator; currencyAfter: trend.currencyAfter
            locale: trend.locale
        }
    }
}
