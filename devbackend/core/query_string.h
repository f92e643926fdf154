#pragma once

#include <map>
#include <string>

// The query of a request target, percent-decoded. A "+" stays a "+": clients built
// on Qt leave it unencoded in values such as "+00:00", and form bodies never count as
// query parameters.
std::multimap<std::string, std::string> parseQueryString(const std::string& target);
