#pragma once

#include <QList>
#include <QString>
#include <exception>
#include <string>
#include <qcoro/qcorotask.h>

#include "services/category_copy/category_copy_plan.h"

// What one copy run created.
struct CategoryCopyResult {
    int count = 0;             // categories
    int subcategoryCount = 0;  // subcategories
};

// A copy run that stopped: what it had created (which stays) and why it stopped.
class CategoryCopyException : public std::exception {
public:
    CategoryCopyException(CategoryCopyResult result, std::exception_ptr cause);

    const CategoryCopyResult& result() const { return result_; }
    const std::exception_ptr& cause() const { return cause_; }
    // "CategoryCopyException(" + the cause's text + ")"
    const char* what() const noexcept override { return text_.c_str(); }

private:
    CategoryCopyResult result_;
    std::exception_ptr cause_;
    std::string text_;
};

// Creates what the lines lack in the target wallet: each missing category (title
// trimmed, the source's type and icon), then its missing subcategories, one insert at
// a time, each waited for at most `insertTimeLimitMs`. Lines without work are
// skipped. The first insert that fails or runs out of time ends the run with a
// CategoryCopyException; nothing created is undone, and a timed-out insert is left to
// finish on its own (a fresh plan then finds it present). The rows are the signed-in
// user's.
QCoro::Task<CategoryCopyResult> executeCategoryCopy(QList<CategoryCopyItem> items, qint64 targetWalletId,
                                                    int insertTimeLimitMs = 15000);
