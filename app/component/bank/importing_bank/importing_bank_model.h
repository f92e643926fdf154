#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The state of the importing dialog: nothing to set up; it cannot be dismissed, only
// closed by the import that opened it.
class ImportingBankModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by ImportingBankDialog")
    Q_PROPERTY(bool dismissible READ dismissible CONSTANT)
public:
    using QObject::QObject;
    bool dismissible() const { return false; }
    // Ends the dialog that holds this state.
    void close();
};

// The importing dialog for as long as this lives: opened when made, closed when it
// goes, on every way out of the import (a failure or a thrown error included).
class ImportingBankDialog {
public:
    ImportingBankDialog();
    ~ImportingBankDialog();
    ImportingBankDialog(const ImportingBankDialog&) = delete;
    ImportingBankDialog& operator=(const ImportingBankDialog&) = delete;

private:
    QPointer<ImportingBankModel> model_;
};
