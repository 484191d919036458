// A program that reads itself by the name that it was started under, as a self-extracting installer reads its
// payload, and writes what it read to the file that READ_SELF_TO names: whole, or not at all.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

int main(int, char** argv) {
    const char* to = std::getenv("READ_SELF_TO");
    std::ifstream self(argv[0], std::ios::binary);
    if (!to || !self)
        return 1;
    const std::string bytes{std::istreambuf_iterator<char>(self), std::istreambuf_iterator<char>()};
    const std::string part = std::string(to) + ".part";
    std::ofstream(part, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return std::rename(part.c_str(), to) == 0 ? 0 : 1;
}
