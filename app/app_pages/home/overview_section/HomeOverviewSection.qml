import QtQuick
import QtQuick.Layouts
import Dovra

// The overview of the selected period under the period selector: the loading card
// until the rows arrive, then the totals, the chips, the breakdown, the budget card,
// the trend and the empty state.
Item {
    id: section
    objectName: "homeOverviewSection"
    required property HomePageWidgetState homeState
    readonly property HomeOverviewState overview: homeState.overview

    implicitHeight: overview.loading ? skeleton.implicitHeight : column.implicitHeight

    LoadingCardWidget {
        id: skeleton
        width: parent.width
        visible: section.overview.loading
    }

    ColumnLayout {
        id: column
        width: parent.width
        visible: !section.overview.loading
        spacing: 16

        OverviewTotalsCard {
            Layout.fillWidth: true
            overview: section.overview
            onTapped: detailsDialog.show(section.overview.spendingDetails())
        }
        KivoText {
            objectName: "overviewNoRateNotice"
            visible: text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: section.overview.noRateNotice
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
        }
        OverviewTypeChips {
            Layout.fillWidth: true
            overview: section.overview
        }
        OverviewCategoryCard {
            visible: section.overview.showCategoryCard
            Layout.fillWidth: true
            overview: section.overview
        }
        HomeBudgetCardWidget {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            homeState: section.homeState
        }
        KivoAnimated {
            id: trendShimmer
            visible: section.overview.showTrendCard
            Layout.fillWidth: true
            Layout.preferredHeight: trendCard.implicitHeight
            info: section.homeState.homeAnimations.containerOnActionTriggerAnimation
            hasBeenTriggered: controller !== null && (controller.running || controller.value > 0)
            shimmerRadius: trendCard.radius
            OverviewTrendCard {
                id: trendCard
                width: trendShimmer.width
                overview: section.overview
            }
        }
        EmptyStatsWidget {
            objectName: "overviewEmptyState"
            visible: section.overview.showEmptyState
            Layout.fillWidth: true
            Layout.topMargin: 80
            Layout.bottomMargin: 80
            title: CatalogueText.get("58s5zgun", LocalizationsScope.languageCode) // Nothing recorded this period.
            message: CatalogueText.get("4yjd8toc", LocalizationsScope.languageCode) // Tap + to add a transaction.
        }
    }

    SpendingDetailsDialog { id: detailsDialog }
}
