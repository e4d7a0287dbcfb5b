#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

namespace server
{

/// The SQLite file that holds everything the server knows. Values reach SQL only as bound parameters.
/// Times are stored as ISO 8601 text, which sorts by age and goes into replies as it is.
class Database
{
public:
    /// Opens the file and creates the tables it lacks.
    explicit Database(const std::string& file);

    /// A prepared statement with its values bound, ready for `executeStep`.
    template <typename... Values>
    SQLite::Statement Query(const char* sql, const Values&... values)
    {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    /// Returns the number of rows changed.
    template <typename... Values>
    int Run(const char* sql, const Values&... values)
    {
        return Query(sql, values...).exec();
    }

    /// Runs `work` as one transaction: on disk when this returns, undone when it throws.
    template <typename Work>
    void Transact(Work work)
    {
        SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
        work();
        transaction.commit();
    }

private:
    SQLite::Database connection;
};

/// 128 random bits in hexadecimal: an id that cannot be guessed.
std::string NewId();

} // namespace server
