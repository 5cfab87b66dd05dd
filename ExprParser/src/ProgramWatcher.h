// Told by the parser's own compiler and registrar, at the moment it happens,
// that what a compiled program runs has changed, so that whoever keeps a plan
// for running that program can follow at once instead of checking at every run.
#pragma once

namespace ExprParserInternal {

class ProgramWatcher
{
public:
    // The program was compiled, reset, or one of its records given another
    // item; it is complete again when this is called.
    virtual void programChanged() = 0;
    // A defined item was deleted (undefined or replaced); a program may still
    // name it.
    virtual void itemRemoved() = 0;

protected:
    ~ProgramWatcher() = default;
};

} // namespace ExprParserInternal
