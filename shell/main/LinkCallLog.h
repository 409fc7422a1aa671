#pragma once
// The calls a do-nothing link received, as text ("Init", "DoneDungeon 1 2 0 1"),
// in order. Several links may also write into one shared journal, each entry
// prefixed with the link's owner ("deck Init"), so a test can read the order
// in which the battle called its neighbours.
#include <memory>
#include <string>
#include <vector>

class LinkCallLog {
public:
    explicit LinkCallLog(std::string owner) : _owner(std::move(owner)) {}

    void Record(const std::string& call)
    {
        _calls.push_back(call);
        if (_journal)
            _journal->push_back(_owner + " " + call);
    }

    const std::vector<std::string>& Calls() const { return _calls; }
    size_t Count(const std::string& call) const
    {
        size_t n = 0;
        for (const auto& c : _calls)
            n += c == call ? 1 : 0;
        return n;
    }
    void Clear() { _calls.clear(); }

    void SetJournal(std::shared_ptr<std::vector<std::string>> journal) { _journal = std::move(journal); }
    const std::string& Owner() const { return _owner; }

private:
    std::string _owner;
    std::vector<std::string> _calls;
    std::shared_ptr<std::vector<std::string>> _journal;
};
