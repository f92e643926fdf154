#pragma once

// The kinds of value that travel as text in a route's query.
enum class ParamType {
    Int,
    Double,
    String,
    Bool,
    DateTime,
    DateTimeRange,
    LatLng,
    Color,
    FFPlace,
    FFUploadedFile,
    JSON,
    DataStruct,
    Enum,
    SupabaseRow,
};
