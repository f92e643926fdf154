/*
 * Picks a loading animation by a key from an installable reader function; until a reader is set,
 * current() uses the key "default".
 */
#include "component/common/backend_query_loading/loading_animation.h"

namespace {

// The function-local static is built on first use, so a reader can be installed even during static
// initialisation elsewhere.
std::function<QString()>& remoteValueReader() {
    static std::function<QString()> reader;
    return reader;
}

}  // namespace

LoadingAnimation LoadingAnimation::forId(const QString& key) {
    if (key.trimmed() == QLatin1String("football"))
        return {QStringLiteral("football"), QStringLiteral("assets/jsons/Football2.json"), 260, true};
    return {QStringLiteral("default"), QStringLiteral("assets/jsons/3d_coin.json"), 150, false};
}

LoadingAnimation LoadingAnimation::current() {
    const auto& reader = remoteValueReader();
    return forId(reader ? reader() : QStringLiteral("default"));
}

void LoadingAnimation::setRemoteValueReader(std::function<QString()> reader) {
    remoteValueReader() = std::move(reader);
}
