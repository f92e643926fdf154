/*
 * Finds a parameter's description by exact name; the pointer refers into params itself.
 */
#include "kivo/nav/ff_route.h"

const RouteParamSpec* FFRoute::param(const QString& paramName) const {
    for (const RouteParamSpec& spec : params) {
        if (spec.name == paramName) return &spec;
    }
    return nullptr;
}
