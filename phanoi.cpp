#include "platform/application.h"
#include "uhanoi.h"

int main(int argc, char *argv[])
{
    // Stands for the application object the platform provides before the program starts.
    TApplication application(argc, argv);

    Application->Initialize();
    Application->CreateForm(f_rek2);
    return Application->Run();
}
