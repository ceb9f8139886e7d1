# File: start or open a project, write or print it, leave the program.
menu file_menu help="MENU HELP" fm_load=0x800
window rb=1 cb=0 re=7 ce=14 border=1 att=9 bdr_att=9

item " New project " rb=0 cb=0 act=FORMCALL subform=new_file
  help="NEW PROJECT" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Open BFILE  " rb=1 cb=0 act=FORMCALL subform=retrvfrm
  help="OPEN BFILE" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Write BFILE " rb=2 cb=0 act=FORMCALL subform=savefrm
  help="WRITE BFILE" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Print       " rb=3 cb=0 act=print_func
  help="PRINT" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Quit        " rb=4 cb=0 act=quit_gps_func
  help="QUIT PROGRAM" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
