#pragma once
// A print preview opens with its whole tool bar in view, page setup and print
// at its end included (not behind the bar's "»" button), and no larger than
// the screen: on a narrow screen its buttons get smaller icons instead.

class QPrintPreviewDialog;

void fitPrintPreview(QPrintPreviewDialog *preview);
