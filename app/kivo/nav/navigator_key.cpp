#include "navigator_key.h"

NavigatorKey& appNavigatorKey() {
    static NavigatorKey key;
    return key;
}
