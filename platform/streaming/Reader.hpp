#pragma once
// The text form-resource reader.
//
//   object fmMain: TfmMain
//     Caption = 'qxGlowpanel components Demo project'
//     OnCreate = FormCreate
//     object qxgwBasicLed1: TqxgwBasicLed
//       Light.ActiveColor = clRed
//     end
//   end
//
// Components are created in file order, owned by the root; a control whose
// enclosing object is a windowed control gets it as Parent (before its
// properties are applied, as the platform does). Properties are applied in
// file order through the setters while csReading and csLoading are set;
// afterwards every component read gets Loaded. Event bindings name methods
// the root publishes (TComponent::PublishMethod).

#include <functional>
#include <string_view>

#include "platform/Classes.hpp"

namespace streaming {

struct TReadOptions {
    // Offers a handler for an event binding whose method the root does not
    // publish (formview watches every event this way). Empty: such a binding
    // is an error.
    std::function<TNotifyEvent(const String& Handler)> Watcher;
};

// Objects nest at most this deep, the root being the first level; a
// deeper object is an error at its line.
constexpr int kMaxObjectDepth = 100;

// Reads the resource into Root. A bad resource raises EReadError with
// "FILE:LINE: what was expected" and deletes every component it created.
void ReadComponentRes(std::string_view Text, const String& FileName, TComponent* Root,
                      const TReadOptions& Options = {});
void ReadComponentResFile(const String& FileName, TComponent* Root, const TReadOptions& Options = {});
// The class name of a resource's root object ("TfmMain"), for tools that
// create a root of the right class before reading.
String RootClassName(std::string_view Text, const String& FileName);

}  // namespace streaming
