// qelPluginHost: loads a plug-in and runs its scriptable object's methods as a page would.
//   qelPluginHost <plug-in> <call>...   with calls such as LoadFramework, "LaunchQEL:-world 1",
//   AspToQellog:pile,table, MoveParent:10,20 and wait:<ms> (runs the page's callbacks).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "plugin_host.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <plug-in> [method[:arg,arg]]... [wait:<ms>]\n", argv[0]);
        return 2;
    }
    qelhost::PluginHost host;
    if (!host.Load(argv[1]) || host.New() != NPERR_NO_ERROR || host.SetWindow(640, 480) != NPERR_NO_ERROR) {
        std::fprintf(stderr, "cannot start the plug-in %s\n", argv[1]);
        return 1;
    }
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        std::string call = argv[i], method = call, rest;
        if (const size_t colon = call.find(':'); colon != std::string::npos) {
            method = call.substr(0, colon);
            rest = call.substr(colon + 1);
        }
        if (method == "wait") {
            host.Pump(static_cast<uint32_t>(std::strtoul(rest.c_str(), nullptr, 10)));
            continue;
        }
        std::vector<std::string> texts;
        std::vector<NPVariant> args;
        if (method == "LaunchQEL") {
            texts.push_back(rest);
        } else if (!rest.empty()) {
            size_t start = 0;
            while (start <= rest.size()) {
                size_t end = rest.find(',', start);
                if (end == std::string::npos) end = rest.size();
                texts.push_back(rest.substr(start, end - start));
                start = end + 1;
            }
        }
        for (const std::string& t : texts)
            args.push_back(method == "MoveParent" ? qelhost::PluginHost::Int(std::atoi(t.c_str()))
                                                  : qelhost::PluginHost::String(t));
        NPVariant result{};
        if (!host.Invoke(method, args, &result)) {
            std::printf("%s -> refused\n", method.c_str());
            status = 1;
        } else if (result.type == NPVariantType_Int32) {
            std::printf("%s -> %d\n", method.c_str(), result.value.intValue);
        } else {
            std::printf("%s -> done\n", method.c_str());
        }
    }
    host.Pump(0);
    for (const std::string& script : host.Evaluated()) std::printf("page: %s\n", script.c_str());
    host.Shutdown();
    return status;
}
