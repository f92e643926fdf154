#pragma once

// How a repository writes a new row, chosen by the caller.
enum class WriteMode {
    // Into the local database when the table is local-first (queued there for upload
    // by sync), else straight to the backend. The caller gets the row at once, offline
    // too, but a local row has no backend id until it is uploaded.
    LocalFirstThenUpload,
    // To the backend first, then copied into the local database when the table is
    // local-first. Fails without the backend; for callers that need the backend's id
    // (or its defaults) at once.
    BackendFirstThenLocalCopy,
};
