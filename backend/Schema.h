#pragma once

namespace backend {

class Database;

// Creates the tables the backend keeps; safe to run on an existing file.
class Schema {
public:
    static void Apply(Database& db);
};

} // namespace backend
