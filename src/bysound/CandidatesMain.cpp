// korvo-candidates: one romanised input a line on standard input, its first
// nine Thai candidates on standard output (UTF-8, tab-separated, one line
// for each input, an empty line when there are none), from the dictionary
// and the rules of Korvo's typing by sound.
#include "CandidateSearch.h"
#include "Dictionary.h"
#include "Tis620.h"

#include <cstring>
#include <iostream>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: korvo-candidates [--dictionary FILE]\n"
                 "Reads one romanised input a line; writes its candidates, tab-separated.\n";
    return 2;
}

}   // namespace

int main(int argc, char **argv)
{
    std::string path = korvo::bysound::SystemDictionaryPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dictionary") == 0 && i + 1 < argc)
            path = argv[++i];
        else
            return usage();
    }
    auto dictionary = korvo::bysound::Dictionary::read(path);
    if (!dictionary)
        std::cerr << "korvo-candidates: no dictionary at " << path << "; syllable spellings only\n";
    korvo::bysound::CandidateSearch search(dictionary);

    std::ios::sync_with_stdio(false);
    std::string line, out;
    while (std::getline(std::cin, line)) {
        out.clear();
        bool first = true;
        for (const auto &candidate : search.candidates(line)) {
            if (!first)
                out += '\t';
            first = false;
            out += korvo::tis620::toUtf8(candidate.thai);
        }
        out += '\n';
        std::cout << out;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
