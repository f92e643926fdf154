#pragma once

#include <memory>
#include <qcoro/qcorotask.h>

// The import feature as the home page calls it: the offer to import entries from a
// file, shown in a card. The real feature unless another is installed: a test puts
// QuietImport (or a subclass that counts) in its place.
class ImportFeature {
public:
    virtual ~ImportFeature() = default;

    static ImportFeature& instance();
    // nullptr: the real feature again.
    static void install(std::unique_ptr<ImportFeature> feature);

    // The offer's card; completes when it closed, however it was closed.
    virtual QCoro::Task<void> offerImport();
};

// Import off: the offer is never shown.
class QuietImport : public ImportFeature {
public:
    QCoro::Task<void> offerImport() override { co_return; }
};
