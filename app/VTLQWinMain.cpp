// The Windows GUI entry: splits the wide command line, converts each argument to the ANSI
// code page and calls main; -1 without calling main when the command line cannot be split.
// Built on Windows only.
#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

int main(int argc, char* argv[]);

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    int argc = 0;
    LPWSTR* wideArgs = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!wideArgs)
        return -1;
    std::vector<std::string> storage;
    for (int i = 0; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_ACP, 0, wideArgs[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? size - 1 : 0, '\0');
        if (size > 1)
            WideCharToMultiByte(CP_ACP, 0, wideArgs[i], -1, &arg[0], size, nullptr, nullptr);
        storage.push_back(arg);
    }
    LocalFree(wideArgs);
    std::vector<char*> argv;
    for (std::string& arg : storage)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    return main(argc, argv.data());
}
#endif
