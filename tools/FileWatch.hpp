#pragma once
// Files watched through the file system's change notification (inotify):
// a descriptor that becomes readable when one of them is saved, written in
// place or replaced by a rename (as editors save), so a loop sleeping in
// poll() wakes for it. The folders are watched, not the files, so that a
// file replaced by another keeps being watched.

#include <map>
#include <set>

#include "platform/Classes.hpp"

class TFileWatch {
public:
    TFileWatch();
    ~TFileWatch();
    TFileWatch(const TFileWatch&) = delete;
    TFileWatch& operator=(const TFileWatch&) = delete;

    void Add(const String& FileName);
    int Fd() const { return FFd; }
    // Reads what arrived, without waiting: true when a watched file changed.
    bool TakeChanges();

private:
    int FFd;
    // Each watched folder's descriptor and the names watched in it.
    std::map<int, std::set<String>> FNames;
};
