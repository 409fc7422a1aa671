#pragma once
#include <stdexcept>
#include <string>

namespace backend {

// A failed SQLite call; carries the extended result code so callers can tell
// a constraint violation (a taken nickname) from a real failure.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}
    int Code() const { return m_code; }
    bool IsConstraint() const { return (m_code & 0xff) == 19; } // SQLITE_CONSTRAINT
    // A write tried on a connection opened for reading.
    bool IsReadOnly() const { return (m_code & 0xff) == 8; } // SQLITE_READONLY

private:
    int m_code;
};

} // namespace backend
