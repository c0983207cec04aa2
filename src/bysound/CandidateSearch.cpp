#include "CandidateSearch.h"

#include <utility>

namespace korvo::bysound {

CandidateSearch::CandidateSearch(std::shared_ptr<const Dictionary> dictionary) : dictionary_(std::move(dictionary))
{}

void CandidateSearch::setDictionary(std::shared_ptr<const Dictionary> dictionary)
{
    dictionary_ = std::move(dictionary);
}

// A placeholder until the romanisation table is in: one letter a consonant.
std::vector<Candidate> CandidateSearch::candidates(std::string_view romanised, std::size_t most)
{
    std::string thai;
    for (const char c : romanised)
        if (c >= 'a' && c <= 'z')
            thai += char(0xA1 + (c - 'a'));
    if (thai.empty() || most == 0)
        return {};
    std::vector<Candidate> out{{thai, 1, false}};
    if (most > 1 && thai.size() > 1)
        out.push_back({thai.substr(0, thai.size() - 1), 2, false});
    return out;
}

void CandidateSearch::took(std::string_view) {}

}   // namespace korvo::bysound
