#pragma once

#include <string>

// Whether a client's address, as the HTTP library reports it, is this machine's
// loopback: 127.0.0.0/8, ::1, or a loopback IPv4 address mapped into IPv6.
bool isLoopbackPeer(const std::string& address);
