/*
 * Gives each kind of queued change its upper-case name, falling back to DELETE.
 */
#include "platform/sync_client/crud_entry.h"

QString crudOpName(CrudEntry::Op op) {
    switch (op) {
    case CrudEntry::Op::Put: return QStringLiteral("PUT");
    case CrudEntry::Op::Patch: return QStringLiteral("PATCH");
    case CrudEntry::Op::Delete: break;
    }
    return QStringLiteral("DELETE");
}
