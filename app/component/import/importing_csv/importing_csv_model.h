#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The state of the dialog shown while parsed rows are written: how many are to be
// written. It cannot be dismissed; the import that opened it closes it.
class ImportingCSVModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by ImportingCSVDialog")
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)
    Q_PROPERTY(bool dismissible READ dismissible CONSTANT)
public:
    explicit ImportingCSVModel(int rowCount) : rowCount_(rowCount) {}
    int rowCount() const { return rowCount_; }
    bool dismissible() const { return false; }
    // Ends the dialog that holds this state.
    void close();

private:
    int rowCount_;
};

// The writing dialog for as long as this lives: opened when made, closed when it goes,
// however the writes end.
class ImportingCSVDialog {
public:
    explicit ImportingCSVDialog(int rowCount);
    ~ImportingCSVDialog();
    ImportingCSVDialog(const ImportingCSVDialog&) = delete;
    ImportingCSVDialog& operator=(const ImportingCSVDialog&) = delete;

private:
    QPointer<ImportingCSVModel> model_;
};
