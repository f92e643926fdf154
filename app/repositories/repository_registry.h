#pragma once

#include <QString>
#include <memory>

class InputRepository;
class WalletRepository;
class CategoryRepository;
class SubcategoryRepository;
class ProfileRepository;

// One repository of each kind, and the switch that decides per table whether the
// repositories read and write the local database or the backend.
class RepositoryRegistry {
public:
    static RepositoryRegistry& instance();
    ~RepositoryRegistry();

    // True when the local database is open, "powersync_enabled" is on and the table is
    // named in "powersync_tables" (comma-separated, blanks ignored, exact names).
    // "wallet" also governs wallet_members and the local wallet view.
    static bool useLocalFirst(const QString& table);

    InputRepository& input();
    WalletRepository& wallet();
    CategoryRepository& category();
    SubcategoryRepository& subcategory();
    ProfileRepository& profile();

private:
    RepositoryRegistry();
    std::unique_ptr<InputRepository> input_;
    std::unique_ptr<WalletRepository> wallet_;
    std::unique_ptr<CategoryRepository> category_;
    std::unique_ptr<SubcategoryRepository> subcategory_;
    std::unique_ptr<ProfileRepository> profile_;
};
