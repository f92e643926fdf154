/*
 * Compares the address text by prefix, without parsing or resolving it.
 */
#include "core/peer_address.h"

bool isLoopbackPeer(const std::string& address) {
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}
