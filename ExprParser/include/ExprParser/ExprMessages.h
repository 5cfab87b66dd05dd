// English descriptions of the parser's errors.
#pragma once

#include "ExprParser/ExprExceptions.h"

#include <string>
#include <vector>

struct ExprTextPair
{
    std::string key;
    std::string text;
};

class ExprExcepMessageTable
{
public:
    // Fills the table with every id and its English template.
    ExprExcepMessageTable();
    void addExcepMessage(const char *id, const char *message);
    // The template of the id with the parameters put in, or
    // "Unknown exception: " followed by the id.
    std::string findExcepMessage(const ExprExcepData &data) const;

    static const ExprExcepMessageTable &instance();

private:
    std::vector<ExprTextPair> entries;
};

std::string getExcepMessage(const ExprExcepData &data);
// Puts each parameter's value in place of the first "%name" in the template.
std::string replaceExcepParams(const ExprExcepData &data, const std::string &messageTemplate);
