#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The line chart's kind sheet's highlight: the kind (2 week, 3 month, 4 year) the sheet
// marks. It starts on none and takes the page's kind after the sheet's first frame.
class LineChartStateSelectionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedState READ selectedState WRITE setSelectedState NOTIFY selectedStateChanged)
public:
    explicit LineChartStateSelectionModel(QObject* parent = nullptr) : QObject(parent) {}

    int selectedState() const { return selectedState_; }
    void setSelectedState(int kind) {
        if (kind == selectedState_) return;
        selectedState_ = kind;
        emit selectedStateChanged();
    }

signals:
    void selectedStateChanged();

private:
    int selectedState_ = 1;
};
