#pragma once

#include <QString>
#include <functional>

// The amount field of a form: the text the form puts into the field (an edit page's
// stored amount), which the field shows, and the amount's text as typed or as the
// form sets it (an opening, a reset after saving). The app state's amountText follows
// the typed text, as the field keeps it while the user types.
class TypedAmountForm {
public:
    QString amountFieldValue() const { return amountFieldValue_; }
    double typedAmount() const;

protected:
    // `fieldValueChanged` tells the form's view that the field's text changed.
    explicit TypedAmountForm(std::function<void()> fieldValueChanged);

    void setAmountFieldValue(const QString& value);
    // The typed amount as the page (not the user) sets it, and as the field hands it.
    void setTypedAmount(const QString& text);

private:
    std::function<void()> fieldValueChanged_;
    QString amountFieldValue_;
    QString typedAmount_ = QStringLiteral("0");
};
