/*
 * Keeps faults in a list under one mutex and applies stream faults to outgoing bytes. take returns
 * a copy, so a FaultyWriter keeps its own byte count without the lock.
 */
#include "core/fault_injector.h"

void FaultInjector::add(const Fault& fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

void FaultInjector::clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<FaultInjector::Fault> FaultInjector::take(const QString& path, bool forStream, const QString& method) {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        const bool streamFault = it->cutAfterBytes >= 0 || it->malformedUtf8;
        if (!path.startsWith(it->pathPrefix) || streamFault != forStream) continue;
        if (!it->method.isEmpty() && it->method.compare(method, Qt::CaseInsensitive) != 0) continue;
        // Uses up this fault's skip only; the search goes on, so a later match can still apply to
        // the same request.
        if (it->skip > 0) {
            --it->skip;
            continue;
        }
        // Copied before erase invalidates the iterator; times 2 drops the entry on its second use.
        Fault fault = *it;
        if (it->times > 0 && --it->times == 0) faults_.erase(it);
        return fault;
    }
    return std::nullopt;
}

std::optional<std::string> FaultyWriter::filter(const std::string& bytes) {
    if (!fault_) return bytes;
    std::string out = bytes;
    if (fault_->malformedUtf8 && !corrupted_ && !out.empty()) {
        // Bytes that can never appear in UTF-8, inside the next line.
        out.insert(out.size() / 2, "\xff\xfe");
        corrupted_ = true;
    }
    if (fault_->cutAfterBytes >= 0) {
        // Cutting after 10 bytes with pieces of 6 sends 6, then 4, then nothing; inserted bytes
        // count too.
        const long room = fault_->cutAfterBytes - sent_;
        if (room <= 0) return std::nullopt;
        if (static_cast<long>(out.size()) > room) out.resize(static_cast<size_t>(room));
    }
    sent_ += static_cast<long>(out.size());
    return out;
}
