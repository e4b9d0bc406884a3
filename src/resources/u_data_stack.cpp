// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_stack.h"

#include "u_diag.h"

#include <string>

// Keeps a linked list whose newest node is Head. Destruction reports leftovers before freeing the
// nodes, since the report walks them; the data pointers themselves are not deleted here.
TStack::~TStack()
{
    ReportLeftovers();
    FreeNodes();
}

void TStack::ReportLeftovers()
{
    // Reported keeps the base destructor from printing again after a derived one has done so.
    if (!Head || Reported) return;
    Reported = true;
    DiagLine("Stack wasn't empty !");
    Print();
}

void TStack::FreeNodes()
{
    while (Head) {
        TStackNode* next = Head->Next;
        delete Head;
        Head = next;
    }
}

void TStack::Push(void* data) { Head = new TStackNode{data, Head}; }

bool TStack::Pop()
{
    if (!Head) {
        DiagLine("Stack was empty while pop !");
        return false;
    }
    // The link must be read before its node is deleted.
    TStackNode* next = Head->Next;
    delete Head;
    Head = next;
    return true;
}

void* TStack::Top() const { return Head ? Head->Data : nullptr; }

void TStack::Print() const
{
    DiagLine("TStack.print --->");
    for (const TStackNode* n = Head; n; n = n->Next) DiagLine(std::to_string(reinterpret_cast<uintptr_t>(n->Data)));
    DiagLine(">---");
}
