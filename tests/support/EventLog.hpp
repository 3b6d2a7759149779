#pragma once
// Read options whose watcher binds every event of a resource to a log line
// "HANDLER WHAT", WHAT being what Describe says of the sender.

#include <functional>
#include <string>
#include <vector>

#include "platform/streaming/Reader.hpp"

inline streaming::TReadOptions LoggingEvents(std::vector<std::string>& Log,
                                             std::function<std::string(TObject*)> Describe) {
    streaming::TReadOptions options;
    options.Watcher = [&Log, Describe](const String& Handler) {
        return TNotifyEvent([&Log, Describe, Handler](TObject* Sender) { Log.push_back(Handler + " " + Describe(Sender)); });
    };
    return options;
}

// The sender's component name.
inline std::string NameOf(TObject* Sender) { return static_cast<TComponent*>(Sender)->Name(); }
